/*
 * Declares the entry point for registering step types; its reference parameter needs no more than
 * the forward declaration.
 */
#pragma once

namespace plumette {

class TypeRegistry;

void RegisterStepTypes(TypeRegistry& types);

} // namespace plumette
