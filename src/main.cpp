/*
 * Passes the command line and the game's hooks to the engine, whose result becomes the exit code.
 */
#include "engine/app/App.h"
#include "game/Game.h"

int main(int argc, char** argv) { return ink::runApp(argc, argv, game::hooks()); }
