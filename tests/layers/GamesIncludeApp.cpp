// Must not compile: the games open the app's screens by name, through the kit's links.
#include "app/MainScreen.h"
