# Where the project lives and who makes it: the one place that the metainfo, the .deb, the changelog
# and `squirmaloo --version` take these from (docs/packaging.md names the defaults). A packager
# sets them when configuring, e.g. -DSQUIRMALOO_HOMEPAGE=https://... The defaults are placeholders in the
# .example domain, which is reserved and reaches no one, until the project has an address.
set(SQUIRMALOO_HOMEPAGE "https://squirmaloo.example" CACHE STRING
  "The project's home page")
set(SQUIRMALOO_BUG_REPORTS "https://squirmaloo.example/bugs" CACHE STRING
  "Where bug reports go (an address to open or mail)")
set(SQUIRMALOO_MAINTAINER "The Squirmaloo developers <developers@squirmaloo.example>" CACHE STRING
  "The package's maintainer, as Name <address>")
set(SQUIRMALOO_SCREENSHOT "${SQUIRMALOO_HOMEPAGE}/screenshot.png" CACHE STRING
  "The address of the screenshot software centres show")
