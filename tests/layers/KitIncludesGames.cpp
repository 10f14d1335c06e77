// Must not compile: the kit serves the games and never reaches into one.
#include "games/wheel/AnswerBoard.h"
