// Element metadata newer than the validator's: the HTML standard lets a
// `link rel="expect"` element block rendering (`blocking="render"`) until the
// element it points to has been parsed, or until the whole document has been.
const { defineMetadata, metadataHelper } = require("html-validate");

module.exports = defineMetadata({
  link: {
    attributes: {
      blocking: {
        list: true,
        enum: ["render"],
        allowed: metadataHelper.allowedIfAttributeHasValue("rel", ["stylesheet", "preload", "modulepreload", "expect"]),
      },
    },
  },
});
