#pragma once
/// Registers every game component type by name, so scenes and templates can name them.
void RegisterGameTypes();
