// Practice: the questions of a set, its code, the marking of typed answers
// and the worked answers. Pure, like the rest of the engine.

export { mark } from "./mark.js";
export { explain, answerDrawing } from "./explain.js";
export { practiceSet, question, written, markAnswer, retryPosition, RETRIES, pools } from "./questions.js";
export {
  encodeSet,
  decodeSet,
  validSettings,
  TOPICS,
  DIRECTIONS,
  SPELLINGS,
  FORMS,
  SEEDS,
  CODE_VERSION,
  LATEST_EDITION,
  MIN_LENGTH,
  MAX_LENGTH,
  DEFAULT_LENGTH,
} from "./code.js";
export { formulaText, ionText } from "../notation.js";
