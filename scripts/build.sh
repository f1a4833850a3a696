#!/usr/bin/env bash
# Runs `cmake --build` with the given arguments. Without address-space randomisation the QML
# compiler writes the same code on every build, so the compiler cache can serve it.
if setarch "$(uname -m)" -R true 2>/dev/null; then
    exec setarch "$(uname -m)" -R cmake --build "$@"
fi
exec cmake --build "$@"
