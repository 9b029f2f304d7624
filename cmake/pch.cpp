// Compiles the shared precompiled header; the targets that reuse it hold the code.
