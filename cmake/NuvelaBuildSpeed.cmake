# How the tree builds fast, in every configuration (plain, sanitizer, fuzz).
#
# moc runs on the sources alone (no target here generates a header), so a
# target's moc step need not wait for the targets it links: the module and
# the tests compile while the libraries below them still build, instead of
# one target after the other.
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)
