// The page's scripts, their checks and the benchmarks' scripts, as ESLint checks them (.ci/run):
//   web/node_modules/.bin/eslint --config web/eslint.config.mjs web bench/*.mjs
import js from '@eslint/js';
import globals from 'globals';

export default [
  // sw.js is a template the build fills in (cmake/web/worker.cmake).
  {ignores: ['web/node_modules/**', 'build*/**', 'web/sw.js']},
  js.configs.recommended,
  {
    rules: {
      // A storage or file call that throws is answered where it is caught, often by doing nothing.
      'no-unused-vars': ['error', {argsIgnorePattern: '^_', caughtErrors: 'none'}],
      'no-empty': ['error', {allowEmptyCatch: true}],
      'prefer-const': 'error',
      'no-var': 'error',
      'eqeqeq': ['error', 'always', {null: 'ignore'}],
    },
  },
  // The page's scripts run in the browser, inside korvel.js, beside what Emscripten defines there.
  {
    files: ['web/*.js'],
    languageOptions: {
      sourceType: 'script',
      globals: {...globals.browser, Module: 'writable', FS: 'readonly', PATH: 'readonly'},
    },
  },
  // The loading line, written into index.html, makes the global Module that korvel.js takes up.
  {files: ['web/loading.js'], rules: {'no-var': 'off', 'no-redeclare': 'off'}},
  // The checks, the server and the benchmarks run under node; the checks' page functions in Chromium.
  {
    files: ['web/**/*.mjs', 'bench/*.mjs'],
    languageOptions: {sourceType: 'module', globals: {...globals.node, ...globals.browser, Module: 'readonly'}},
  },
];
