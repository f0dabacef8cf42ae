<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" tiledversion="1.10.2" name="tiles" tilewidth="32" tileheight="32" tilecount="4" columns="2">
 <tileoffset x="0" y="2"/>
 <image source="tiles.png" width="64" height="64"/>
 <tile id="2" type="door">
  <properties>
   <property name="kind" value="door"/>
  </properties>
  <animation>
   <frame tileid="2" duration="100"/>
   <frame tileid="3" duration="100"/>
  </animation>
 </tile>
</tileset>
