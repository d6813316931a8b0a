// The page's scripts as modules: each defines itself by name with the modules it needs, and the one
// list of the scripts (cmake/web.cmake) puts those before it. This one runs first of them; the page's
// loading line (loading.js, inside index.html) runs before any and is the module 'loading'.
'use strict';
Module.korvel = Module.korvel || {};
Object.assign(Module.korvel, {
  // Makes the module `name` from the modules it needs, which must be defined already.
  define(name, needs, make) {
    const missing = needs.filter((need) => !(need in Module.korvel));
    if (missing.length > 0) throw new Error(`${name} needs ${missing.join(', ')}, defined before it`);
    Module.korvel[name] = make.apply(
      null,
      needs.map((need) => Module.korvel[need]),
    );
  },
});
