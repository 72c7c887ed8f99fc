#!/bin/bash
# Runs a test program against a keyring of its own: call it inside dbus-run-session, which gives
# a private session bus. A fresh, unlocked login keyring in a temporary home, the Secret Service
# daemon on that bus for the run, stopped afterwards.
set -u
home=$(mktemp -d /tmp/vexa-keyring-XXXXXX)
trap 'kill "$daemon" 2>/dev/null; wait "$daemon" 2>/dev/null; rm -rf "$home"' EXIT
mkdir -p "$home/data" "$home/run" && chmod 700 "$home/run"
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/run" XDG_CONFIG_HOME="$home/config"
printf 'keyring-of-the-test' | gnome-keyring-daemon --foreground --unlock --components=secrets >"$home/daemon.log" 2>&1 &
daemon=$!
# Ready once the daemon owns the Secret Service name on the bus.
for _ in $(seq 100); do
  if dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
       org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q 'boolean true'; then
    break
  fi
  sleep 0.1
done
VEXA_PRIVATE_KEYRING=1 "$@"
