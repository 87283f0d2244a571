#include "state/DefaultBankableStars.hpp"

#include <array>

namespace lumora {

namespace {

struct StarRow {
  const char* name;
  double totalGross;
  std::int64_t totalMovies;
  double average;  // stored as given, never recomputed
};

// Invented stars, by career gross.
constexpr std::array<StarRow, 100> kStars = {{
    {"Dashiell Marchetti", 5718504196.0, 64, 89351628.0},
    {"Vivienne Castellane", 5474166329.0, 43, 127306194.0},
    {"Thaddeus Lorne", 5453438940.0, 37, 147390242.0},
    {"Marisol Devereaux", 5334294068.0, 43, 124053350.0},
    {"Caspian Whitlock", 4887662252.0, 30, 162922075.0},
    {"Odette Valmont", 4648260315.0, 48, 96838757.0},
    {"Lucian Fairbrook", 4642570873.0, 43, 107966764.0},
    {"Seraphina Quill", 4525624937.0, 45, 100569443.0},
    {"Barnaby Ashcombe", 4397798413.0, 46, 95604313.0},
    {"Imogen Sterlane", 4089027125.0, 29, 141000935.0},
    {"Everett Kingsolver", 3912194055.0, 39, 100312668.0},
    {"Rosalind Achterberg", 3860693828.0, 51, 75699879.0},
    {"Fitzgerald Moreau", 3822293865.0, 50, 76445877.0},
    {"Delphine Hartwell", 3751023330.0, 22, 170501060.0},
    {"Augustin Pryor", 3699890758.0, 12, 308324230.0},
    {"Celestine Okafor", 3544699974.0, 50, 70893999.0},
    {"Ignatius Bellamy", 3456788611.0, 52, 66476704.0},
    {"Marguerite Halloran", 3370436894.0, 20, 168521845.0},
    {"Leopold Vantreese", 3370273132.0, 40, 84256828.0},
    {"Anneliese Crowther", 3272282907.0, 15, 218152194.0},
    {"Silas Montague", 3257347642.0, 11, 296122513.0},
    {"Ottilie Ravensworth", 3204858871.0, 12, 267071573.0},
    {"Percival Adebayo", 3193956102.0, 21, 152093148.0},
    {"Genevieve Lindqvist", 3021200994.0, 38, 79505289.0},
    {"Cornelius Blackwood", 2917497183.0, 88, 33153377.0},
    {"Esmeralda Thorne", 2903359038.0, 42, 69127596.0},
    {"Jasper Villeneuve", 2900969644.0, 20, 145048482.0},
    {"Beatrix Calloway", 2885777751.0, 52, 55495726.0},
    {"Emeric Danvers", 2878068256.0, 19, 151477277.0},
    {"Honoria Fenwick", 2865923869.0, 25, 114636955.0},
    {"Desmond Aldridge", 2786181571.0, 25, 111447263.0},
    {"Clementine Rourke", 2778465061.0, 88, 31573467.0},
    {"Bartholomew Quint", 2707701616.0, 24, 112820901.0},
    {"Philippa Santangelo", 2696845977.0, 11, 245167816.0},
    {"Lysander Coombes", 2693903035.0, 24, 112245960.0},
    {"Oriana Delacroix", 2691067800.0, 5, 538213560.0},
    {"Maximilian Strand", 2690038561.0, 21, 128097074.0},
    {"Isadora Penhaligon", 2652677629.0, 49, 54136278.0},
    {"Tobias Wrenfield", 2634053923.0, 49, 53756203.0},
    {"Magnolia Ashdown", 2599637683.0, 25, 103985507.0},
    {"Gideon Falkner", 2563796244.0, 48, 53412422.0},
    {"Anastasia Korvin", 2536169272.0, 52, 48772486.0},
    {"Rupert Tallis", 2533829650.0, 10, 253382965.0},
    {"Cordelia Westmacott", 2530536243.0, 29, 87259870.0},
    {"Florian Haverford", 2527953352.0, 9, 280883706.0},
    {"Sabine Marlowe", 2516170805.0, 50, 50323416.0},
    {"Octavius Greer", 2500551236.0, 14, 178610803.0},
    {"Evangeline Dusk", 2499007649.0, 30, 83300255.0},
    {"Casimir Laurent", 2475062532.0, 12, 206255211.0},
    {"Willa Brennagh", 2466609332.0, 28, 88093190.0},
    {"Alistair Mercado", 2432285489.0, 10, 243228549.0},
    {"Perpetua Lyle", 2431331745.0, 36, 67536993.0},
    {"Horatio Kaplan", 2422335314.0, 18, 134574184.0},
    {"Saoirse Whitcombe", 2422263090.0, 19, 127487531.0},
    {"Anselm Rockwell", 2395597912.0, 22, 108890814.0},
    {"Liesl Carrington", 2392059120.0, 31, 77163197.0},
    {"Benedikt Oyelaran", 2376696279.0, 45, 52815473.0},
    {"Araminta Foxhall", 2367156241.0, 40, 59178906.0},
    {"Lazlo Devine", 2359370459.0, 36, 65538068.0},
    {"Juniper Stroud", 2358434182.0, 52, 45354504.0},
    {"Reginald Amara", 2351456031.0, 15, 156763735.0},
    {"Tallulah Brightwater", 2347103794.0, 17, 138064929.0},
    {"Cyprian Holloway", 2333822503.0, 47, 49655797.82},
    {"Marisela Okonkwo", 2297631597.0, 46, 49948513.0},
    {"Evander Kestrel", 2282292802.0, 12, 190191067.0},
    {"Philomena Garroway", 2268448130.0, 14, 162032009.0},
    {"Osric Valentini", 2244964121.0, 29, 77412555.94},
    {"Romilly Ashgrove", 2241295523.0, 48, 46693657.0},
    {"Tiberius Nakashima", 2233182527.0, 17, 131363678.0},
    {"Wilhelmina Crane", 2227082654.0, 22, 101231030.0},
    {"Ambrose Delgado", 2226789879.0, 52, 42822881.53},
    {"Lavinia Sorensen", 2206725750.0, 15, 147115050.0},
    {"Crispin Achterfeld", 2167403687.0, 44, 49259175.0},
    {"Rosamund Ellery", 2157591809.0, 19, 113557464.0},
    {"Hollis Varga", 2146426556.0, 52, 41277434.92},
    {"Isolde Merriweather", 2099250258.0, 18, 116625014.0},
    {"Fabian Castellanos", 2082435968.0, 45, 46276355.0},
    {"Dorothea Pike", 2080896442.0, 45, 46242143.58},
    {"Leander Okoye", 2069538616.0, 15, 137969241.0},
    {"Perdita Vance", 2051136364.0, 27, 75968013.0},
    {"Griffin Talbrook", 2005876717.0, 33, 60784143.0},
    {"Henrietta Solano", 2004629526.0, 47, 42651692.0},
    {"Bram Winterbourne", 2001894628.0, 21, 95328316.0},
    {"Calliope Renner", 1990714868.0, 39, 51043971.0},
    {"Wystan Abernathy", 1960457795.0, 9, 217828644.0},
    {"Marisa Thistlewood", 1949838747.0, 44, 44314517.0},
    {"Orlando Fairweather", 1871090986.0, 19, 98478473.0},
    {"Temperance Lowry", 1870344464.0, 22, 85015657.0},
    {"Quentin Aldana", 1855717997.0, 28, 66275643.0},
    {"Hesper Galloway", 1850297252.0, 18, 102794292.0},
    {"Emrys Cartwright", 1807630474.0, 17, 106331204.0},
    {"Antonia Bellweather", 1807116795.0, 26, 69504492.0},
    {"Sterling Hartigan", 1792878952.0, 17, 105463468.0},
    {"Verity Ransome", 1791500773.0, 16, 111968798.0},
    {"Atticus Delmar", 1781849774.0, 49, 36364281.0},
    {"Zinnia Caldwell", 1779258209.0, 10, 177925821.0},
    {"Ezekiel Morrow", 1759346267.0, 37, 47549899.0},
    {"Portia Vandermeer", 1741282504.0, 30, 58042750.0},
    {"Rafferty Quinlan", 1710253784.0, 33, 51825872.0},
    {"Margaux Ellingham", 1693798558.0, 36, 47049960.0},
}};

}  // namespace

std::vector<Bankable> defaultBankableStars(RandomSource& random) {
  std::vector<Bankable> stars;
  stars.reserve(kStars.size());
  std::int64_t id = 1;
  for (const StarRow& row : kStars) {
    Bankable star;
    star.id = id++;
    star.rating = 10 + random.randomBelow(91);
    star.lastWeekRating = 50 + random.randomBelow(51);
    star.name = row.name;
    star.totalGross = row.totalGross;
    star.totalMovies = row.totalMovies;
    star.average = row.average;
    star.relationship = 75.0;
    stars.push_back(std::move(star));
  }
  return stars;
}

}  // namespace lumora
