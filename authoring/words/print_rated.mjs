// Prints the words of a package's map of words to ratings that rate at least N, one a line: node print_rated.mjs cuss 2
const [name, least] = process.argv.slice(2);
const rated = Object.values(await import(name)).find((value) => typeof value === 'object');
const lines = Object.entries(rated).filter(([, rating]) => rating >= Number(least)).map(([word]) => word);
process.stdout.write(lines.join('\n') + '\n');
