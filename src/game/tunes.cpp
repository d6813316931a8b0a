// The tunes of the game events, kept exactly as the game plays them.
#include "game/tunes.h"

const std::string_view RefusalTune = "mbL48MLo0g+gg-fee-dd-L8c";
const std::string_view ExtraLifeTuneFirst = "mbt180o2l8cmsl2g";
const std::string_view ExtraLifeTuneSecond = "mbt180o2mnl8el2>c";
const std::string_view GameLostTune = "mbt60l4o2mncl8c.l16cl4cl8e-.l16dmll64e-mnl8d.l16cl8c.<l16bl2>c";
const std::string_view GameWonTune = "mbt120o2msl16ccc.p64l16eee.p64l16ggg.p64>l4c..";
const std::string_view DeathStepTune = "mbt120L64MLo4g+gg-fee-dd-c<g+gg-fee-dd-c<g+gg-fee-dd-c";
const std::string_view ShiftTune = "mft120l8mso2ecgec..";
