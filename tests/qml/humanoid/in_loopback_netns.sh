#!/bin/sh
# Runs a command in a network namespace of its own with only the loopback interface up.
# Usage: in_loopback_netns.sh <unshare> <ip> command...
unshare=$1
ip=$2
shift 2
exec "$unshare" -rn sh -c '"$0" link set lo up && exec "$@"' "$ip" "$@"
