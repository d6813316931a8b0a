// One game per browser: two tabs would each save their own table over the other's entries. The tab
// that holds the Web Lock plays; another one waits for it and starts when that tab has gone. The page
// asks for the lock as it starts (loading.js); the program learns here whether it came.
'use strict';
Module.korvel.define('lock', ['loading', 'page'], (loading, page) => {
  const lock = {
    held: false,
    // Resolves true once the lock is held, false when it is not held within the patience; the request
    // stays queued either way, and the page is nudged when it comes through later.
    take(patienceSeconds) {
      const granted = loading.folderGranted; // asked for as the page started
      if (!granted) {
        lock.held = true; // nothing to share the folder with
        return Promise.resolve(true);
      }
      return new Promise((resolve) => {
        const timer = setTimeout(() => resolve(false), patienceSeconds * 1000);
        granted.then(() => {
          lock.held = true;
          loading.update(); // Import and Download are this tab's now
          clearTimeout(timer);
          resolve(true);
          page.nudge();
        });
      });
    },
  };
  return lock;
});
