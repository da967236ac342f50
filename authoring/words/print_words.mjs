// Prints the words of a spelling dictionary's trie, one a line: node print_words.mjs FILE.trie.gz
// Its forms for matching without case or accents, which begin with "~", are left out.
import { readFileSync } from 'node:fs';
import { gunzipSync } from 'node:zlib';
import { importTrie, Trie } from 'cspell-trie-lib';

const trie = new Trie(importTrie(gunzipSync(readFileSync(process.argv[2])).toString('utf8').split('\n')));
const lines = [];
for (const word of trie.words()) {
    if (!word.startsWith('~')) lines.push(word);
}
process.stdout.write(lines.join('\n') + '\n');
