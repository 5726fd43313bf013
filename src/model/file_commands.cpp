/*
 * Answers true to closing and false to saving and opening; the four menu commands do nothing.
 */
#include "model/file_commands.h"

bool TFileCommands::CanClose() { return true; }
void TFileCommands::CmFileNew() {}
void TFileCommands::CmFileOpen() {}
void TFileCommands::CmFileSave() {}
void TFileCommands::CmFileSaveAs() {}
bool TFileCommands::SaveFile() { return false; }
bool TFileCommands::OpenFile() { return false; }
