#pragma once

/// Whose shot or blast it is; `ObjectShot::Parent` to the rest of the game.
enum class ShotParent { Player1, Player2, Enemy };
