// Going up or down through a linked cell of a layered maze.
#pragma once

enum LayerDirection { LayerUp, LayerDown };

// F7/F8: to the linked layer above or below.
void ChangeLayer(LayerDirection direction);
