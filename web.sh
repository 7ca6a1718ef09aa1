#!/usr/bin/env bash
# Builds the game and its samples for the browser (see scripts/web.sh).
exec "$(dirname "$0")/scripts/web.sh" "$@"
