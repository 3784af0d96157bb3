#!/bin/sh
# atspi-session.sh LAUNCHER COMMAND...: runs COMMAND in a D-Bus session with an accessibility
# bus, as a desktop with a screen reader has one (dbus-run-session starts the session bus).
launcher=$1
shift
"$launcher" --launch-immediately &
bus=$!
# The bus announces itself on the session bus once it runs.
tries=0
until dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1 || [ $tries -ge 50 ]; do
    sleep 0.1
    tries=$((tries + 1))
done
"$@"
status=$?
kill "$bus" 2>/dev/null
exit $status
