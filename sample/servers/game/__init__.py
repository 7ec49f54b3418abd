"""The sample game server: `transport` speaks the protocol, and each other module answers one module id."""
