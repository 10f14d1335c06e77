// Only platform/ talks to SDL; the engine and the game talk to the engine's own interfaces.
#error "SDL is for platform/ only: use the engine (engine/...) instead"
