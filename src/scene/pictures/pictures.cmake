# SPDX-FileCopyrightText: 2026 The Tarnivel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The code that paints each picture of the scene.
target_sources(tarnivel_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/pictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/band_diagrams.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sprites.cpp
  ${CMAKE_CURRENT_LIST_DIR}/signs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/circuits.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dash_strips.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reduction.cpp
)
