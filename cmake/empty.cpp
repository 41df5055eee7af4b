// Anchors a library that is made only of object layers.
