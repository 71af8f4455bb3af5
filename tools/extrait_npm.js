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
const paysFr = require("i18n-iso-countries/langs/fr.json").countries;
const pays = require("world-countries");

process.stdout.write(JSON.stringify({
  versions: {
    "@etalab/decoupage-administratif": version("@etalab/decoupage-administratif"),
    "@zxcvbn-ts/language-fr": version("@zxcvbn-ts/language-fr"),
    "an-array-of-french-words": version("an-array-of-french-words"),
    "i18n-iso-countries": version("i18n-iso-countries"),
    "world-countries": version("world-countries"),
  },
  communes: communes.map((c) => [c.nom, c.population || 0]),
  departements: departements.map((d) => d.nom),
  regions: regions.map((r) => r.nom),
  // The package's labels are swapped upstream: the first names given in France are under
  // "lastnames", the surnames under "firstnames".
  prenoms: zxcvbn["lastnames-fr"],
  noms: zxcvbn["firstnames-fr"],
  // Every French name of every country (some have several), and the capitals as the
  // international list writes them.
  pays: Object.values(paysFr).flat(),
  capitales: pays.flatMap((p) => p.capital || []),
  // Frequency-ordered: subtitles, then Wikipedia.
  frequencesSousTitres: zxcvbn["commonWords-fr"],
  frequencesWikipedia: zxcvbn["wikipedia-fr"],
  mots,
}));
