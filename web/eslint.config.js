// The page's script, its service worker, their browser tests and the web
// benchmark, checked with ESLint's recommended rules. Run from the top of the
// tree: web/node_modules/.bin/eslint -c web/eslint.config.js
import js from '@eslint/js';
import globals from 'globals';

export default [
  { ignores: ['**/node_modules/**', 'build*/**', 'web/zewnetrzne/**'] },
  { ...js.configs.recommended },
  {
    files: ['web/strona/*.js'],
    languageOptions: { sourceType: 'module', globals: globals.browser },
  },
  {
    files: ['dla-nauczyciela/*.js'],
    languageOptions: { sourceType: 'script', globals: globals.browser },
  },
  {
    files: ['web/sw.js'],
    languageOptions: { sourceType: 'script', globals: globals.serviceworker },
  },
  {
    files: ['web/*.mjs', 'tests/web/*.mjs', 'benchmarks/*.mjs', 'dla-nauczyciela/*.mjs',
      'tests/*.mjs'],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
  },
];
