// The working state of one GenerateMaze call, shared by its steps.
#pragma once
#include <cstdint>

// The working state of one GenerateMaze call that its steps and the link operations share.
struct GenerationData {
  std::int16_t RegionNumber;  // the region mark that MarkRegion, CarvePath and AddLink write
};
extern GenerationData Generation;
