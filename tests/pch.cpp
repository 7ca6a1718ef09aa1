// The object the shared test header is compiled with; nothing of its own.
