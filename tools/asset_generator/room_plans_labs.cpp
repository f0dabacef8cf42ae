#include "room_plans.hpp"
#include "tiles.hpp"
#include "world_maps.hpp"

// The rooms of houses 5 to 9: workshops and labs furnished for their topics. As in the first houses, every
// lectern keeps its four neighbours free for the push-back after a book, and the walk from the entrance
// (12, 13) to each lectern runs along free rows and columns.
namespace assets {

// House 5, magnetism: benches with horseshoe and bar magnets, coils for the electromagnet, a big compass.
RoomPlan magnet_workshop() {
  RoomPlan plan{2, FLOOR_WOOD, {6, 6, 18, 10}, {}, {{8, 8, "01", false}, {16, 8, "02", false}}};
  shelves(plan.pieces, 1, 2);
  shelves(plan.pieces, 21, 22);
  plan.add({
      {WALL_WINDOW, 4, 1, BLOCKING_TOP}, {CLOCK, 8, 1, BLOCKING_TOP}, {BLACKBOARD, 11, 1, BLOCKING_TOP},
      {BLACKBOARD + 1, 12, 1, BLOCKING_TOP}, {BLACKBOARD + 2, 13, 1, BLOCKING_TOP}, {PAINTING, 16, 1, BLOCKING_TOP},
      {WALL_WINDOW, 19, 1, BLOCKING_TOP},
      {COMPASS_STAND, 12, 4, BLOCKING}, {PLANT_SMALL, 7, 3, BLOCKING}, {PLANT_SMALL, 17, 3, BLOCKING},
      {MAGNET_BENCH, 3, 5, BLOCKING}, {MAGNET_BENCH + 1, 4, 5, BLOCKING}, {CHAIR, 5, 5, BLOCKING},
      {WORKBENCH, 19, 5, BLOCKING}, {WORKBENCH + 1, 20, 5, BLOCKING}, {CHAIR, 18, 5, BLOCKING},
      {COIL_STAND, 2, 9, BLOCKING}, {COIL_STAND, 21, 9, BLOCKING},
      {MAGNET_BENCH, 3, 12, BLOCKING}, {MAGNET_BENCH + 1, 4, 12, BLOCKING}, {CHAIR, 5, 12, BLOCKING},
      {WORKBENCH, 19, 12, BLOCKING}, {WORKBENCH + 1, 20, 12, BLOCKING}, {CHAIR, 18, 12, BLOCKING},
      {PLANT_BIG, 1, 14, BLOCKING}, {PLANT_BIG, 22, 14, BLOCKING}, {COMPASS_STAND, 22, 11, BLOCKING},
  });
  return plan;
}

// House 6, induction: hand generators, transformers and pylon models in a machine hall; the help scroll of the
// transformer book stands in the front right corner.
RoomPlan generator_hall() {
  RoomPlan plan{3, FLOOR_LAB, {5, 5, 19, 10}, {},
                {{7, 8, "01", false}, {12, 6, "02", false}, {17, 8, "03", false}, {19, 12, "02", true}}};
  plan.add({
      {WALL_WINDOW, 4, 1, BLOCKING_TOP}, {CLOCK, 8, 1, BLOCKING_TOP}, {BLACKBOARD, 11, 1, BLOCKING_TOP},
      {BLACKBOARD + 1, 12, 1, BLOCKING_TOP}, {BLACKBOARD + 2, 13, 1, BLOCKING_TOP}, {POWER_METER, 16, 1, BLOCKING_TOP},
      {WALL_WINDOW, 19, 1, BLOCKING_TOP},
      {GENERATOR, 2, 3, BLOCKING}, {GENERATOR + 1, 3, 3, BLOCKING}, {TRANSFORMER, 20, 3, BLOCKING},
      {TRANSFORMER, 21, 3, BLOCKING}, {PYLON_MODEL, 16, 3, BLOCKING}, {PLANT_SMALL, 8, 3, BLOCKING},
      {GENERATOR, 2, 7, BLOCKING}, {GENERATOR + 1, 3, 7, BLOCKING}, {COIL_STAND, 22, 7, BLOCKING},
      {PYLON_MODEL, 21, 7, BLOCKING}, {COIL_STAND, 1, 10, BLOCKING},
      {DESK, 3, 12, BLOCKING}, {DESK, 5, 12, BLOCKING}, {TRANSFORMER, 22, 10, BLOCKING},
      {PLANT_BIG, 1, 14, BLOCKING}, {PLANT_BIG, 22, 14, BLOCKING}, {PYLON_MODEL, 16, 14, BLOCKING},
      {PYLON_MODEL, 8, 14, BLOCKING},
  });
  return plan;
}

// House 7, energy: solar panels and wind turbine models, an electricity meter on the wall; the help scroll of
// the electricity bill stands on the left.
RoomPlan energy_lab() {
  RoomPlan plan{4, FLOOR_TILES, {8, 6, 16, 10}, {},
                {{10, 8, "01", false}, {14, 8, "02", false}, {5, 12, "02", true}}};
  plan.add({
      {WALL_WINDOW, 4, 1, BLOCKING_TOP}, {POWER_METER, 8, 1, BLOCKING_TOP}, {BLACKBOARD, 11, 1, BLOCKING_TOP},
      {BLACKBOARD + 1, 12, 1, BLOCKING_TOP}, {BLACKBOARD + 2, 13, 1, BLOCKING_TOP}, {PAINTING, 16, 1, BLOCKING_TOP},
      {WALL_WINDOW, 19, 1, BLOCKING_TOP},
      {SOLAR_PANEL, 2, 4, BLOCKING}, {SOLAR_PANEL, 3, 4, BLOCKING}, {SOLAR_PANEL, 4, 4, BLOCKING},
      {WIND_TURBINE, 19, 3, BLOCKING_TOP}, {WIND_TURBINE + 1, 19, 4, BLOCKING},
      {WIND_TURBINE, 21, 3, BLOCKING_TOP}, {WIND_TURBINE + 1, 21, 4, BLOCKING},
      {PLANT_BIG, 1, 3, BLOCKING}, {PLANT_SMALL, 9, 3, BLOCKING}, {PLANT_SMALL, 15, 3, BLOCKING},
      {TABLE_LONG, 2, 8, BLOCKING}, {TABLE_LONG + 1, 3, 8, BLOCKING}, {CHAIR, 4, 8, BLOCKING},
      {DESK, 19, 8, BLOCKING}, {DESK, 21, 8, BLOCKING}, {SOLAR_PANEL, 21, 11, BLOCKING},
      {SOLAR_PANEL, 22, 11, BLOCKING}, {ARMCHAIR, 17, 13, BLOCKING}, {TABLE_ROUND, 18, 13, BLOCKING},
      {PLANT_BIG, 1, 14, BLOCKING}, {PLANT_BIG, 22, 14, BLOCKING}, {LOW_SHELF, 2, 12, BLOCKING},
  });
  return plan;
}

// House 8, electronics: benches with circuit boards and LEDs. The third book is a labyrinth: answered right it
// lets the player into the closed back room on the left, which has its own way out; answered wrong it sends the
// player back near the entrance, beside the help scroll.
RoomPlan electronics_lab() {
  RoomPlan plan{1, FLOOR_LAB, {8, 6, 17, 10}, {},
                {{16, 8, "01", false}, {13, 5, "02", false}, {9, 8, "03", false, "3,8", "16,13"},
                 {19, 12, "03", true}},
                {{6, 3, 6, 14}}, {3}};
  shelves(plan.pieces, 21, 22);
  plan.add({
      {WALL_WINDOW, 9, 1, BLOCKING_TOP}, {LED_BOARD, 12, 1, BLOCKING_TOP}, {CLOCK, 15, 1, BLOCKING_TOP},
      {WALL_WINDOW, 18, 1, BLOCKING_TOP},
      {CIRCUIT_BENCH, 8, 3, BLOCKING}, {CIRCUIT_BENCH + 1, 9, 3, BLOCKING}, {CHAIR, 10, 3, BLOCKING},
      {CIRCUIT_BENCH, 19, 5, BLOCKING}, {CIRCUIT_BENCH + 1, 20, 5, BLOCKING}, {CHAIR, 21, 5, BLOCKING},
      {CIRCUIT_BENCH, 19, 9, BLOCKING}, {CIRCUIT_BENCH + 1, 20, 9, BLOCKING}, {CHAIR, 21, 9, BLOCKING},
      {PLANT_SMALL, 16, 3, BLOCKING}, {PLANT_BIG, 7, 14, BLOCKING}, {PLANT_BIG, 22, 14, BLOCKING},
      {DESK, 8, 11, BLOCKING}, {DESK, 10, 11, BLOCKING}, {LOW_SHELF, 21, 12, BLOCKING},
      // The back room: a quiet corner to tinker in.
      {LED_BOARD, 3, 1, BLOCKING_TOP}, {ARMCHAIR, 2, 4, BLOCKING}, {TABLE_ROUND, 3, 4, BLOCKING},
      {ARMCHAIR, 4, 4, BLOCKING}, {CIRCUIT_BENCH, 1, 11, BLOCKING}, {CIRCUIT_BENCH + 1, 2, 11, BLOCKING},
      {PLANT_BIG, 5, 14, BLOCKING}, {PLANT_SMALL, 1, 14, BLOCKING}, {LOW_SHELF, 4, 11, BLOCKING},
      {COIL_STAND, 5, 7, BLOCKING},
  });
  return plan;
}

// House 9, electricity in nature and in the body: a weather station and a lightning rod model on the left, a
// first-aid corner with a rest bed on the right.
RoomPlan weather_station() {
  RoomPlan plan{5, FLOOR_WOOD, {6, 6, 18, 10}, {}, {{8, 8, "01", false}, {16, 8, "02", false}}};
  shelves(plan.pieces, 10, 11);
  plan.add({
      {WALL_WINDOW, 3, 1, BLOCKING_TOP}, {WALL_WINDOW, 6, 1, BLOCKING_TOP}, {CLOCK, 13, 1, BLOCKING_TOP},
      {PAINTING, 15, 1, BLOCKING_TOP}, {FIRST_AID, 20, 1, BLOCKING_TOP},
      {WEATHER_STATION, 2, 3, BLOCKING_TOP}, {WEATHER_STATION + 1, 2, 4, BLOCKING},
      {LIGHTNING_MODEL, 4, 4, BLOCKING}, {PLANT_SMALL, 6, 3, BLOCKING}, {GLOBE, 8, 3, BLOCKING},
      {COT, 19, 4, BLOCKING}, {COT + 1, 20, 4, BLOCKING}, {CHAIR, 22, 4, BLOCKING}, {PLANT_SMALL, 17, 3, BLOCKING},
      {TABLE_LONG, 2, 8, BLOCKING}, {TABLE_LONG + 1, 3, 8, BLOCKING}, {CHAIR, 4, 8, BLOCKING},
      {COT, 20, 8, BLOCKING}, {COT + 1, 21, 8, BLOCKING}, {LOW_SHELF, 2, 12, BLOCKING},
      {LOW_SHELF, 3, 12, BLOCKING}, {ARMCHAIR, 20, 12, BLOCKING}, {TABLE_ROUND, 21, 12, BLOCKING},
      {PLANT_BIG, 1, 14, BLOCKING}, {PLANT_BIG, 22, 14, BLOCKING},
  });
  return plan;
}

}  // namespace assets
