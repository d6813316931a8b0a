// The speaker through Web Audio. The program renders each tune with its synthesiser and hands over the
// samples with the monotonic time of the first one; here they are put on the audio clock at that time.
// Nothing plays before the first key or click; the audio context is made just after it (made inside the
// key's handler it would hold up that key's picture) and suspended whenever nothing sounds.
'use strict';
Module.korvel.define('sound', [], () => {
  const IdleSeconds = 0.5; // silence before the context is suspended
  let idleTimer = null;
  let resuming = null;
  let suspending = null; // a suspend under way: a tune that comes meanwhile waits for it, then wakes
  let offset = 0; // audio clock minus the monotonic clock, in seconds
  let last = null; // the chunk scheduled last: {source, when, cut}
  const playing = new Set();

  const sound = {
    context: null,
    analyser: null, // the tunes pass through it on their way out, for anyone who wants to look
    allowed: false,

    // A key or a click: sound may start from now on.
    allow() {
      if (sound.allowed) return;
      sound.allowed = true;
      requestAnimationFrame(() => setTimeout(create, 0));
    },
    // The sample rate to render at; 0 while there is no sound.
    rate() {
      return sound.context ? sound.context.sampleRate : 0;
    },
    play(samples, cut, startSeconds, followsOn) {
      const context = sound.context;
      if (!context) return;
      const buffer = context.createBuffer(1, samples.length, context.sampleRate);
      buffer.copyToChannel(samples, 0);
      const chunk = {buffer, cut, startSeconds, followsOn};
      clearTimeout(idleTimer);
      if (context.state === 'running' && !resuming && !suspending) {
        schedule(chunk);
      } else {
        wake().then(() => schedule(chunk));
      }
    },
  };

  function create() {
    const AudioContextClass = window.AudioContext || window.webkitAudioContext;
    if (!AudioContextClass) return;
    const context = new AudioContextClass({latencyHint: 'interactive'});
    sound.analyser = context.createAnalyser();
    sound.analyser.fftSize = 8192;
    sound.analyser.connect(context.destination);
    sound.context = context;
    resync();
    idleTimer = setTimeout(suspend, IdleSeconds * 1000);
  }

  function resync() {
    const stamp = sound.context.getOutputTimestamp ? sound.context.getOutputTimestamp() : null;
    if (stamp && stamp.performanceTime > 0) {
      offset = stamp.contextTime - stamp.performanceTime / 1000;
    } else {
      offset = sound.context.currentTime - performance.now() / 1000;
    }
  }

  function wake() {
    if (!resuming) {
      resuming = (suspending || Promise.resolve())
        .then(() => sound.context.resume())
        .then(() => {
          resuming = null;
          resync();
        });
    }
    return resuming;
  }

  function suspend() {
    if (playing.size === 0 && sound.context && sound.context.state === 'running' && !suspending) {
      last = null;
      suspending = sound.context.suspend().then(() => {
        suspending = null;
      });
    }
  }

  function schedule(chunk) {
    const context = sound.context;
    const rate = context.sampleRate;
    const source = context.createBufferSource();
    source.buffer = chunk.buffer;
    source.connect(sound.analyser);
    let when = chunk.startSeconds + offset;
    // A tune queued while the one before still sounds takes over from it sample for sample.
    if (chunk.followsOn && last && last.when + last.cut / rate > context.currentTime) {
      when = last.when + last.cut / rate;
      last.source.stop(when);
    }
    when = Math.max(when, context.currentTime);
    source.start(when);
    playing.add(source);
    source.onended = () => {
      playing.delete(source);
      if (playing.size === 0) {
        clearTimeout(idleTimer);
        idleTimer = setTimeout(suspend, IdleSeconds * 1000);
      }
    };
    last = {source, when, cut: chunk.cut};
  }

  return sound;
});
