// ESLint flat config. The page's sources are ES modules: the engine and its
// tables are linted without the browser's globals, so that they cannot reach
// the document and run in Node as well as in the page.
import js from "@eslint/js";
import globals from "globals";

const strict = {
  ...js.configs.recommended.rules,
  eqeqeq: ["error", "always", { null: "ignore" }],
  "no-var": "error",
  "prefer-const": "error",
  "no-shadow": "error",
  "no-unused-vars": ["error", { vars: "all", args: "after-used" }],
  // Formula patterns keep their documented form, escaped brackets included.
  "no-useless-escape": "off",
};

export default [
  {
    // Tables and engine: pure modules, no document and no window.
    files: ["page/data/**/*.js", "page/engine/**/*.js"],
    languageOptions: { ecmaVersion: 2022, sourceType: "module", globals: {} },
    rules: strict,
  },
  {
    // The shell and the panes run in the browser.
    files: ["page/shell/**/*.js", "page/panes/**/*.js", "page/app.js"],
    ignores: ["page/shell/capture.js"],
    languageOptions: { ecmaVersion: 2022, sourceType: "module", globals: globals.browser },
    rules: strict,
  },
  {
    // The source capture: a classic statement placed before the bundle.
    files: ["page/shell/capture.js"],
    languageOptions: { ecmaVersion: 2022, sourceType: "script", globals: globals.browser },
    rules: strict,
  },
  {
    // Build and test tooling runs on Node.
    files: ["page/**/*.mjs", "tests/**/*.mjs", "bench/**/*.mjs", "eslint.config.js"],
    languageOptions: { ecmaVersion: 2022, sourceType: "module", globals: { ...globals.node, ...globals.browser } },
    // Tests hand functions to the browser that read the page's own globals (TQ, ELS, ...).
    rules: { ...js.configs.recommended.rules, "no-undef": "off" },
  },
];
