// Uses of Node APIs newer than Node 18, for the check that must find them
// (tests/node_floor_check.cmake); never run.
import { join } from "node:path"; import { test } from "node:test";

export const here = join(import.meta.dirname, "..");
const sorted = [3, 1, 2].toSorted(); const byParity = Object.groupBy(sorted, (n) => n % 2);
test("plans", (t) => { t.plan(1); t.assert.ok(byParity); });
