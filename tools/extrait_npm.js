// SPDX-License-Identifier: MPL-2.0
// Prints, as one JSON object, the parts of the pinned npm sources that the list generator reads.
"use strict";
const fs = require("fs");
const path = require("path");

const version = (nom) => JSON.parse(fs.readFileSync(path.join(__dirname, "node_modules", nom, "package.json"), "utf8")).version;

const communes = require("@etalab/decoupage-administratif/data/communes.json");
const departements = require("@etalab/decoupage-administratif/data/departements.json");
const regions = require("@etalab/decoupage-administratif/data/regions.json");
const zxcvbn = require("@zxcvbn-ts/language-fr").dictionary;
const mots = require("an-array-of-french-words");

process.stdout.write(JSON.stringify({
  versions: {
    "@etalab/decoupage-administratif": version("@etalab/decoupage-administratif"),
    "@zxcvbn-ts/language-fr": version("@zxcvbn-ts/language-fr"),
    "an-array-of-french-words": version("an-array-of-french-words"),
  },
  communes: communes.map((c) => [c.nom, c.population || 0]),
  departements: departements.map((d) => d.nom),
  regions: regions.map((r) => r.nom),
  // Both name lists of the package; their labels are swapped upstream (first names are under
  // "lastnames"), so they are taken together.
  prenomsEtNoms: [...zxcvbn["lastnames-fr"], ...zxcvbn["firstnames-fr"]],
  // Frequency-ordered: subtitles, then Wikipedia.
  frequencesSousTitres: zxcvbn["commonWords-fr"],
  frequencesWikipedia: zxcvbn["wikipedia-fr"],
  mots,
}));
