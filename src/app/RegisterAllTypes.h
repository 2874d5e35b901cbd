#pragma once

namespace plumette {

/// Makes every component and settings type of the game known to data files.
void RegisterAllTypes();

} // namespace plumette
