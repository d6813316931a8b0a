// Installable and playable offline: the service worker (sw.js) keeps the page's files in the browser,
// so once the page has been opened it starts with no network, and from the home screen as an app.
'use strict';
Module.korvel.define('install', ['loading'], (loading) => {
  const install = {registration: null};
  // Only a secure page may have a worker (a local server counts as one); the page plays without it.
  if ('serviceWorker' in navigator && window.isSecureContext) {
    const register = () => {
      navigator.serviceWorker.register('sw.js').then(
        (registration) => {
          install.registration = registration;
        },
        () => {},
      );
    };
    // Once the title page is painted: the worker's start and its downloads never hold up the first
    // picture.
    loading.afterTitlePainted(register);
  }
  return install;
});
