// The target that owns a shared precompiled header needs one source of its own.
