// Whether the program runs without showing or sounding anything, or plays a record back.
#include "platform/quiet_run.h"

namespace {
bool Quiet = false;
bool Playback = false;
}  // namespace

void SetQuietRun(bool quiet) { Quiet = quiet; }

bool QuietRun() { return Quiet; }

void SetPlaybackRun(bool playback) { Playback = playback; }

bool PlaybackRun() { return Playback; }
