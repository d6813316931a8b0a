// The page until the program shows its first picture: the game's name and how much of it has arrived,
// or, when it cannot start, what went wrong and what to do. The program's code (korvel.wasm) is asked
// for at once, beside korvel.js, and compiled while it arrives; the controls under the picture say they
// are not ready until the program runs (Import and Download until this tab holds the game's folder).
// This script is written into index.html itself, so that it runs with the page's first bytes.
'use strict';
var Module = {korvel: {}};
Module.korvel.loading = (() => {
  const WasmBytes = Number('@KORVEL_WASM_BYTES@') || 0; // the size of korvel.wasm, from the build
  const Reload = 'Reload the page to try again.';
  const panel = document.getElementById('loading');
  const line = document.getElementById('loading-line');
  let failed = false;
  let shown = false;

  function fail(what, advice = Reload) {
    if (failed || shown) return;
    failed = true;
    panel.classList.add('failed');
    line.textContent = `The game could not be loaded: ${what}. ${advice}`;
  }
  function progress(bytes) {
    if (failed) return;
    const kB = (count) => Math.round(count / 1000);
    line.textContent =
      WasmBytes > 0
        ? `Loading the game: ${kB(Math.min(bytes, WasmBytes))} of ${kB(WasmBytes)} kB`
        : `Loading the game: ${kB(bytes)} kB`;
  }

  // The wasm, compiled as it arrives and counted on a copy of its stream (the response itself goes to
  // the compiler, which can then keep the compiled code with the cached file for the next visit).
  function fetchProgram() {
    return fetch('korvel.wasm').then(
      (response) => {
        if (!response.ok) throw new Error(`the server answered ${response.status} for korvel.wasm`);
        const reader = response.clone().body.getReader();
        let bytes = 0;
        const count = () =>
          reader.read().then(
            (part) => {
              if (part.done) return;
              bytes += part.value.byteLength;
              progress(bytes);
              count();
            },
            () => {},
          );
        count();
        return WebAssembly.compileStreaming(response);
      },
      () => {
        throw new Error('the network failed');
      },
    );
  }

  let compiled = null;
  if (location.protocol === 'file:') {
    fail(
      'a page opened from a file cannot load the game',
      'Serve its folder instead: scripts/setup.sh web, or any static web host.',
    );
  } else {
    progress(0);
    compiled = fetchProgram();
    compiled.catch((error) =>
      fail(error.message.startsWith('the ') ? error.message : `this browser cannot run it (${error.message})`),
    );
  }
  // korvel.js asks for its wasm here instead of fetching it again.
  Module.instantiateWasm = (imports, receive) => {
    if (compiled) {
      compiled
        .then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
        .catch((error) => fail(`this browser cannot run it (${error.message})`));
    }
    return {};
  };
  // korvel.js itself missing, or the program stopping before its first picture.
  addEventListener(
    'error',
    (event) => {
      if (event.target && event.target.tagName === 'SCRIPT') {
        fail('the network failed');
      } else if (!shown) {
        fail(`it stopped while starting (${event.message})`);
      }
    },
    true,
  );

  // Each control: ready, or not and why.
  function ready(id, isReady, why) {
    const button = document.getElementById(id);
    if (!button) return;
    button.disabled = !isReady;
    button.title = isReady ? '' : why;
  }
  const loading = {
    // Called at the program's first picture and whenever this tab comes to hold the game's folder.
    update() {
      if (Module.korvel.page && Module.korvel.page.firstFrameMs !== null && !shown) {
        shown = true;
        panel.hidden = true;
      }
      const held = Module.korvel.lock && Module.korvel.lock.held;
      const files = shown && held;
      const why = shown
        ? 'Not while KORVEL plays in another tab of this browser'
        : 'Not ready: the game is still loading';
      ready('full-screen', shown, 'Not ready: the game is still loading');
      ready('import', files, why);
      ready('download', files, why);
      ready('replays', shown, 'Not ready: the game is still loading');
    },
    failed: () => failed,
  };
  loading.update();
  return loading;
})();
