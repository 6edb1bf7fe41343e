#pragma once
// The wardrobe bridge of the solution source: every wardrobe of the solution whose design
// stream names the current catalogue is exported by the wardrobe plug-in into TimObjs of the
// print database (the first with the table emptied), and the parts are then read as design
// objects (AddObjectsFromPrnDB). A wardrobe that the plug-in could not export is named in a
// message and left out; the table is emptied by the first wardrobe that is exported. A wardrobe
// whose head cannot be read is named as not part of the analysis, unless the tool's opening
// has just done so (ListedWardrobeHead.h); each call is one analysis run.
namespace analysis {

// Answers whether at least one wardrobe was exported. When the wardrobe plug-in's library or its
// export cannot be loaded: one message, nothing exported, and the analysis goes on without the
// wardrobes.
bool ExportXObjs2PrnDB();

} // namespace analysis
