// ESLint flat config. The page's scripts are linted as they are delivered: the
// tests extract the data block and the application block from the built page
// and lint each as a classic browser script (see tests/quality/).
import js from "@eslint/js";
import globals from "globals";

const strict = {
  ...js.configs.recommended.rules,
  eqeqeq: ["error", "always", { null: "ignore" }],
  "no-var": "error",
  "prefer-const": "error",
  "no-implicit-globals": "error",
  "no-shadow": "error",
  "no-unused-vars": ["error", { vars: "all", args: "after-used" }],
  // Formula patterns keep their documented form, escaped brackets included.
  "no-useless-escape": "off",
};

export default [
  {
    // The data block: constants shared with the application block.
    files: ["**/data-block.js"],
    languageOptions: { ecmaVersion: 2020, sourceType: "script", globals: globals.browser },
    rules: { ...strict, "no-unused-vars": "off", "no-implicit-globals": "off" },
  },
  {
    // The application block: one private scope; ELS and IONS come from the data block.
    files: ["**/app-block.js"],
    languageOptions: {
      ecmaVersion: 2020,
      sourceType: "script",
      globals: { ...globals.browser, ELS: "readonly", IONS: "readonly" },
    },
    rules: strict,
  },
  {
    // Build and test tooling runs on Node.
    files: ["page/assemble.mjs", "tests/**/*.mjs", "bench/**/*.mjs", "eslint.config.js"],
    languageOptions: { ecmaVersion: 2022, sourceType: "module", globals: { ...globals.node, ...globals.browser } },
    // Tests hand functions to the browser that read the page's own globals (TQ, ELS, ...).
    rules: { ...js.configs.recommended.rules, "no-undef": "off" },
  },
];
