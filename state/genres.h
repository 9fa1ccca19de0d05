#pragma once

// The fifteen genres of a game, in the order of the concept editor's palette, the rating tables'
// rows and the genre sheets; 0 is no genre. A game's main genre and its sub-genres are one of them.
#include <cstdint>

enum Genre : int32_t {
  GenreNone = 0,
  GenreSkill = 1,
  GenreArcade = 2,
  GenrePuzzle = 3,
  GenrePlatformer = 4,
  GenreRolePlaying = 5,
  GenreAdventure = 6,
  GenreStrategy = 7,
  GenreSports = 8,
  GenreFighting = 9,
  GenreSimulation = 10,
  GenreBusiness = 11,
  GenreBuilding = 12,
  GenreRealTimeStrategy = 13,
  Genre3DAction = 14,
  GenreInteractiveMovie = 15,
};
constexpr int32_t kGenreCount = GenreInteractiveMovie;

// Whether a stored value names one of the fifteen genres (0 is no genre).
constexpr bool IsGenre(int32_t value) { return value >= GenreSkill && value <= GenreInteractiveMovie; }
