// Quiz state: the current quiz's questions (empty until the first quiz is built).
let QZ = [];
function newQuiz() {}
