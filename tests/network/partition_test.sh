#!/usr/bin/env bash
# Two copies of the game on two machines: two network namespaces, each with a virtual Ethernet link to a
# bridge in a third. They play a game over TLS on IPv6; mid-battle the bridge drops every frame
# (nftables), as a pulled cable or a dead switch would, for PARTITION_S seconds, then passes them again.
# Measured: how long after the cut each copy tells its player (at most 10 s allowed), and how long after
# the heal each copy has resumed the game (within the minute the game waits); both must then finish the
# game and find it fair. Needs root, ip and nft; without them it exits 77 (CTest: skipped). Everything it
# makes is removed on every way out.
set -u
peer="$1"
partition_s="${PARTITION_S:-20}"
skip() { echo "skipped: $*"; exit 77; }
[ "$(id -u)" = 0 ] || skip "needs root for network namespaces"
for tool in ip nft; do command -v "$tool" >/dev/null || skip "$tool is not installed"; done
tag="bf$$"
a="${tag}a" b="${tag}b" br="${tag}br"
work="$(mktemp -d /tmp/brinefall-partition-XXXXXX)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  for space in "$a" "$b" "$br"; do ip netns del "$space" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM INT HUP
# A run killed outright (a test timeout) left its namespaces behind: those whose run is gone go now.
for stale in $(ip netns list | grep -oE '^bf[0-9]+(a|b|br)\b'); do
  owner="${stale#bf}"; owner="${owner%br}"; owner="${owner%a}"; owner="${owner%b}"
  kill -0 "$owner" 2>/dev/null || ip netns del "$stale" 2>/dev/null
done
fail() { echo "FAILED: $*"; echo "--- host"; cat "$work/host.log"; echo "--- joiner"; cat "$work/join.log"; exit 1; }
now() { date +%s%3N; }

for space in "$a" "$b" "$br"; do ip netns add "$space" || skip "cannot make a network namespace"; done
ip -n "$br" link add br0 type bridge
ip -n "$br" link set br0 up
for side in a b; do
  space="${tag}${side}"
  ip -n "$br" link add "port$side" type veth peer name eth0 netns "$space"
  ip -n "$br" link set "port$side" master br0 up
  ip -n "$space" link set lo up
  ip -n "$space" link set eth0 up
done
# Addresses only these namespaces have: a unique local IPv6 prefix (and no IPv4 at all).
ip -n "$a" addr add fd42:b51e::1/64 dev eth0 nodad
ip -n "$b" addr add fd42:b51e::2/64 dev eth0 nodad
for _ in $(seq 50); do ip netns exec "$b" ping -6 -c1 -W1 fd42:b51e::1 >/dev/null 2>&1 && break; sleep 0.1; done

ip netns exec "$a" "$peer" host 47474 Anna 300 >"$work/host.log" 2>&1 &
pids+=($!)
sleep 0.3
ip netns exec "$b" "$peer" join fd42:b51e::1 47474 Bo 300 >"$work/join.log" 2>&1 &
pids+=($!)
host_pid="${pids[0]}" join_pid="${pids[1]}"

wait_for() {  # file pattern timeout_s
  local deadline=$(( $(now) + $3 * 1000 ))
  while [ "$(now)" -lt "$deadline" ]; do grep -q "$2" "$1" && return 0; sleep 0.05; done
  return 1
}
stamp() { grep -m1 "$2" "$1" | cut -d' ' -f1; }

wait_for "$work/host.log" ' battle ' 30 && wait_for "$work/join.log" ' battle ' 30 || fail "the battle did not begin"
sleep 3
ip netns exec "$br" nft 'add table bridge partition;
  add chain bridge partition forward { type filter hook forward priority 0; policy drop; }'
cut_at=$(now)
wait_for "$work/host.log" ' interrupted ' 15 && wait_for "$work/join.log" ' interrupted ' 15 ||
  fail "a copy did not tell its player of the lost connection within 15 s"
host_told=$(( $(stamp "$work/host.log" ' interrupted ') - cut_at ))
join_told=$(( $(stamp "$work/join.log" ' interrupted ') - cut_at ))
sleep $(( partition_s - ( $(now) - cut_at ) / 1000 ))
ip netns exec "$br" nft delete table bridge partition
healed_at=$(now)
wait_for "$work/host.log" ' resumed' 60 && wait_for "$work/join.log" ' resumed' 60 ||
  fail "the game did not resume within 60 s of the heal"
host_back=$(( $(stamp "$work/host.log" ' resumed') - healed_at ))
join_back=$(( $(stamp "$work/join.log" ' resumed') - healed_at ))
wait "$host_pid"; host_status=$?
wait "$join_pid"; join_status=$?
pids=()
echo "partition of $(( (healed_at - cut_at) / 1000 )) s: players told after ${host_told} ms (host), ${join_told} ms (joiner);" \
  "game resumed ${host_back} ms (host), ${join_back} ms (joiner) after the heal"
[ "$host_status" = 0 ] && [ "$join_status" = 0 ] || fail "the game did not finish fair (exit $host_status, $join_status)"
[ "$host_told" -le 10000 ] && [ "$join_told" -le 10000 ] || fail "a player was told later than 10 s after the cut"
grep -q ' fair' "$work/host.log" && grep -q ' fair' "$work/join.log" || fail "no fair end"
