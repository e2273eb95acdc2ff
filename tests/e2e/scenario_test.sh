#!/bin/bash
# Plays one scenario against the game on a private X server.
# Usage: scenario_test.sh PATH_TO_ZURPA SCENARIO.py
set -u

here=$(dirname "$0")
readonly here
# shellcheck source=SCRIPTDIR/e2e_common.sh
source "$here/e2e_common.sh"

start_x_server 800 600
python3 -B "$here/$2" "$1" "$work"
