// Writes reference.csv: answer histories run through the reference FSRS-6
// scheduler (ts-fsrs, default parameters, fuzz off), with the memory state
// after the last answer, its recall chance some days later and the interval
// at which recall falls to 90 %. Run once, by hand, and commit its output:
//     npm install ts-fsrs@5.4.2 && node make_reference.mjs > reference.csv
// The test suite reads reference.csv and never needs npm.
import { fsrs, createEmptyCard, Rating } from 'ts-fsrs';

const f = fsrs({ enable_fuzz: false });
const base = Date.UTC(2026, 0, 1, 0, 0, 0);
const day = 24 * 3600 * 1000;

// A small deterministic generator, so the table is the same on every run.
let seed = 20261213;
const next = () => (seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648;

// Each answer: [day offset from the first, hour of that day (UTC), right].
const histories = [
    [[0, 9, true]],
    [[0, 9, false]],
    [[0, 9, true], [0, 10, true]],
    [[0, 9, false], [0, 9, true], [0, 21, true]],
    [[0, 9, true], [1, 9, true], [3, 9, true], [8, 9, true], [21, 9, true], [60, 9, true]],
    [[0, 9, false], [1, 9, false], [2, 9, false], [3, 9, false]],
    [[0, 9, true], [400, 9, true]],
    [[0, 9, true], [400, 9, false]],
    [[0, 23, true], [1, 0, true]],
    [[0, 9, true], [30, 9, false], [30, 10, true], [31, 9, true]],
];
for (let h = 0; h < 50; ++h) {
    const n = 1 + Math.floor(next() * 14);
    const answers = [];
    let d = 0;
    let hour = 0;
    for (let i = 0; i < n; ++i) {
        const r = i == 0 ? 1 : next();
        const gap = r < 0.3 ? 0 : r < 0.7 ? Math.floor(next() * 5) : Math.floor(next() * 90);
        // Later on the same day, or any hour of a later day.
        hour = i > 0 && gap == 0 ? hour + Math.floor(next() * (24 - hour)) : Math.floor(next() * 24);
        d += i == 0 ? 0 : gap;
        answers.push([d, hour, next() < 0.7]);
    }
    histories.push(answers);
}

console.log('history,stability,difficulty,laterDays,recall,interval');
for (const answers of histories) {
    let card = createEmptyCard(new Date(base));
    for (const [d, hour, right] of answers) {
        const at = new Date(base + d * day + hour * 3600 * 1000);
        card = f.next(card, at, right ? Rating.Good : Rating.Again).card;
    }
    const later = Math.floor(next() * 120);
    const recall = f.forgetting_curve(later, card.stability);
    const interval = f.next_interval(card.stability, 0);
    const history = answers.map(([d, hour, right]) => `${d}/${hour}/${right ? 'G' : 'A'}`).join(' ');
    console.log([history, card.stability, card.difficulty, later, recall, interval].join(','));
}
