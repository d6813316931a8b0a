// A note on the speaker's timeline: what the speaker queues and the backends play.
#pragma once

// One note (or pause, Hz 0) placed on the speaker's timeline.
struct ScheduledNote {
  double StartSeconds;    // on the backend's monotonic clock
  double Hz;              // 0 for a pause
  double SoundSeconds;    // how long the tone sounds
  double SilenceSeconds;  // the silent rest of its length
};
