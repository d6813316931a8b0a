// The working state of one GenerateMaze call.
#include "maze/generation_state.h"

GenerationData Generation;
