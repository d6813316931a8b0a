// Scaling a whole frame into a large window in horizontal bands, on several threads at once.
#pragma once
#include <cstdint>

#include "frontends/common/display_scaling.h"
#include "platform/screen.h"

// Paints page 0 into the output as ScalePicture does, every output row of the sampled size. Most of a
// large window's first frame is the kernel handing out the window's fresh pixel memory page by page,
// which several cores do faster than one; later frames are quicker for it too.
void ScalePictureInBands(const std::uint8_t (&page)[ScreenHeight][ScreenWidth], std::uint8_t colorZeroShownAs,
                         const AxisSamples& columns, const AxisSamples& rows, std::uint32_t* out,
                         int pitchPixels);
