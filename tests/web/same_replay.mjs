// Runs every input of every replay fixture through two replay drivers and compares what they
// print, byte for byte: exit status, stdout and stderr.
//   node same_replay.mjs FIXTURE_DIR NATIVE_COMMAND... -- OTHER_COMMAND...
// With only one command given, it prints a digest of the outputs instead (to compare builds).
import { spawn } from "node:child_process";
import { createHash } from "node:crypto";
import { readdirSync, readFileSync } from "node:fs";
import { availableParallelism } from "node:os";
import { join } from "node:path";

const [dir, ...rest] = process.argv.slice(2);
const split = rest.indexOf("--");
const first = split < 0 ? rest : rest.slice(0, split);
const second = split < 0 ? null : rest.slice(split + 1);
if (!dir || first.length === 0 || (second && second.length === 0)) {
  console.error("usage: same_replay.mjs FIXTURE_DIR COMMAND... [-- COMMAND...]");
  process.exit(2);
}

// What a fixture feeds the driver: a text on standard input, or a file argument.
function Inputs(fixture) {
  const one = (item) =>
    item.file !== undefined
      ? { argument: item.file, text: "" }
      : { argument: "-", text: item.input_text ?? JSON.stringify(item.input) };
  return fixture.cases ? fixture.cases.map(one) : [one(fixture)];
}

// A driver's run on one input, a few at a time: each driver starts a process of its own.
function Run(command, input) {
  return new Promise((resolve, reject) => {
    const child = spawn(command[0], [...command.slice(1), input.argument]);
    const stdout = [], stderr = [];
    child.stdout.on("data", (chunk) => stdout.push(chunk));
    child.stderr.on("data", (chunk) => stderr.push(chunk));
    child.on("error", reject);
    child.on("close", (status) => resolve({ status, stdout: Buffer.concat(stdout), stderr: Buffer.concat(stderr) }));
    child.stdin.on("error", () => {});  // a driver that stops reading early still answers
    child.stdin.end(input.text);
  });
}

const digest = createHash("sha256");
const work = [];
for (const name of readdirSync(dir).filter((n) => n.endsWith(".json")).sort()) {
  const fixture = JSON.parse(readFileSync(join(dir, name), "utf8"));
  Inputs(fixture).forEach((input, i) => work.push({ name, i, input }));
}
const results = new Array(work.length);
let next = 0;
async function Worker() {
  while (next < work.length) {
    const index = next++;
    const { input } = work[index];
    const a = await Run(first, input);
    const b = second ? await Run(second, input) : null;
    results[index] = { a, b };
  }
}
await Promise.all(Array.from({ length: Math.min(4, availableParallelism()) }, Worker));
const inputs = work.length;
let differ = 0;
work.forEach(({ name, i }, index) => {
  const { a, b } = results[index];
  digest.update(`${name}#${i} ${a.status}\n`).update(a.stdout).update(a.stderr);
  if (!b) return;
  for (const what of ["status", "stdout", "stderr"]) {
    const same = what === "status" ? a.status === b.status : a[what].equals(b[what]);
    if (!same) {
      ++differ;
      console.error(`${name} input ${i}: ${what} differs`);
      if (what !== "stdout") console.error(`  ${String(a[what])}  vs\n  ${String(b[what])}`);
    }
  }
});
if (second) {
  console.log(`${inputs} inputs, ${differ} differences`);
  process.exit(differ === 0 ? 0 : 1);
}
console.log(`${inputs} inputs, outputs ${digest.digest("hex")}`);
