#!/usr/bin/env bash
# Runs a test program on a system bus and an Avahi daemon of its own, in a network namespace of its own
# with one pair of virtual Ethernet ends (multicast DNS needs an interface that is not loopback), so
# nothing is announced beyond this machine and the machine's own bus and Avahi, if any, are untouched.
# Needs root, ip, dbus-daemon and avahi-daemon; without them it exits 77, which CTest shows as skipped.
set -u
program="$1"
skip() { echo "skipped: $*"; exit 77; }
[ "$(id -u)" = 0 ] || skip "needs root for a network namespace"
for tool in ip dbus-daemon avahi-daemon unshare; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done
space="bfdisc$$"
work="$(mktemp -d /tmp/brinefall-avahi-XXXXXX)"
bus_pid=""
avahi_pid=""
cleanup() {
  [ -n "$avahi_pid" ] && kill "$avahi_pid" 2>/dev/null
  [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null
  wait 2>/dev/null
  ip netns del "$space" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM INT HUP
# A run killed outright (a test timeout) left its namespace behind: those whose run is gone go now.
for stale in $(ip netns list | grep -oE '^bfdisc[0-9]+\b'); do
  kill -0 "${stale#bfdisc}" 2>/dev/null || ip netns del "$stale" 2>/dev/null
done
ip netns add "$space" || skip "cannot make a network namespace"
ip -n "$space" link set lo up
ip -n "$space" link add bfv0 type veth peer name bfv1 || skip "cannot make a virtual Ethernet pair"
ip -n "$space" link set bfv0 up
ip -n "$space" link set bfv1 up
# An address only this namespace has.
ip -n "$space" addr add 198.18.0.1/24 dev bfv0
cat >"$work/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$work/bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*"/>
    <allow receive_type="*"/>
  </policy>
</busconfig>
CONF
printf '[server]\nuse-ipv4=yes\nuse-ipv6=yes\nallow-interfaces=bfv0\n[wide-area]\nenable-wide-area=no\n[publish]\npublish-hinfo=no\npublish-workstation=no\n' >"$work/avahi.conf"
ip netns exec "$space" dbus-daemon --config-file="$work/bus.conf" --nofork >"$work/bus.log" 2>&1 &
bus_pid=$!
for _ in $(seq 50); do [ -S "$work/bus" ] && break; sleep 0.1; done
[ -S "$work/bus" ] || skip "the bus did not start: $(cat "$work/bus.log")"
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/bus"
# Avahi keeps its pid file in a fixed place: a private mount keeps it from the machine's own daemon.
ip netns exec "$space" unshare -m sh -c 'mkdir -p /run/avahi-daemon && mount -t tmpfs none /run/avahi-daemon &&
  exec avahi-daemon -f "$0" --no-drop-root --no-chroot --no-rlimits' "$work/avahi.conf" >"$work/avahi.log" 2>&1 &
avahi_pid=$!
for _ in $(seq 100); do grep -q 'Server startup complete' "$work/avahi.log" && break; sleep 0.1; done
grep -q 'Server startup complete' "$work/avahi.log" || skip "Avahi did not start: $(cat "$work/avahi.log")"
BRINEFALL_AVAHI_BUS=1 ip netns exec "$space" "$program"
